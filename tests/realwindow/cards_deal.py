"""Server and client deal the cards through one folder: every deal button is
clicked on the screen in its order, and each side ends with six different
cards of its own, with no message box on the way."""

import tempfile

import cards
import realwindow


def main():
    args = realwindow.parse_args(__doc__, ["server", "client"])
    with realwindow.Session() as session, tempfile.TemporaryDirectory() as workdir:
        server, client = cards.open_pair(session, args, workdir)
        cards.deal(server, client)
        cards.assert_no_message_boxes(server, client)

        if args.screenshot_dir:
            args.screenshot_dir.mkdir(parents=True, exist_ok=True)
            realwindow.screenshot_pair(server, client, args.screenshot_dir / "cards-deal.png")

        cards.close_all(server, client)
    print("cards_deal: passed")


if __name__ == "__main__":
    main()
