"""The server opens with the deck in index order; "1. Shuffle", clicked on the
screen, shows another order of the same 36 cards; closing the window ends the
program with exit code 0."""

import tempfile

import cards
import realwindow


def main():
    args = realwindow.parse_args(__doc__, ["server"])
    with realwindow.Session() as session, tempfile.TemporaryDirectory() as workdir:
        server = session.start(args.server, "Game Server", workdir)

        before = server.items("Deck")
        assert before == cards.CARD_NAMES, f"deck at start: {before}"

        server.click("Shuffle", until=lambda: server.items("Deck") != before,
                     what="the deck list to change")
        after = server.items("Deck")
        assert sorted(after) == sorted(cards.CARD_NAMES), f"deck after Shuffle: {after}"

        if args.screenshot_dir:
            args.screenshot_dir.mkdir(parents=True, exist_ok=True)
            server.screenshot(args.screenshot_dir / "server.png")

        assert server.message_boxes() == [], server.message_boxes()
        code = server.close()
        assert code == 0, f"server exit code {code}"
    print("server_shuffle: passed")


if __name__ == "__main__":
    main()
