"""A whole card game between the two real windows: the deal, six rounds in
which both sides commit before either reveals, then both disclose their game
keys and each one's check of the other's commitments shows "true". The scores
follow the ranks of the cards revealed, the same on both sides."""

import tempfile

import cards
import realwindow


def start_game(program):
    program.click("StartGame", until=lambda: program.text("RoundNumber") == "1",
                  what="round 1")
    buttons = [program.caption(f"Card{k}") for k in range(1, 7)]
    assert buttons == program.items("OurCards"), f"{program.title}: card buttons {buttons}"


def put_card(program, button):
    name = program.caption(button)
    program.click(button, until=lambda: program.caption("MyCard") == name
                  and not program.enabled(button), what=f"{name} to be put")
    return name


def play_round(server, client, number):
    button = f"Card{number}"
    server_card = put_card(server, button)

    # The client has not committed yet: the server's "<" finds no data of this round.
    if number == 1:
        server.click("GetCard", until=server.message_boxes, what="a refusal")
        refusal = server.answer_message_box()
        assert refusal == "Error: No data found", f"early <: {refusal!r}"

    client_card = put_card(client, button)
    for program in (server, client):
        program.click("GetCard", until=lambda: not program.enabled("GetCard"),
                      what="the other side's commitment")
    for program in (server, client):
        program.click("PutCard", until=lambda: not program.enabled("PutCard"),
                      what="the card to be revealed")
    for program in (server, client):
        program.click("SubmitRound", until=lambda: program.text("RoundNumber") == str(number + 1),
                      what=f"round {number} to be scored")

    assert server.caption("ClientCard") == client_card, \
        f"round {number}: server sees {server.caption('ClientCard')!r}, client played {client_card!r}"
    assert client.caption("ServerCard") == server_card, \
        f"round {number}: client sees {client.caption('ServerCard')!r}, server played {server_card!r}"
    return server_card, client_card


def disclose_and_check(server, client):
    folder = server.workdir
    for program, key_box, key_file in ((server, "ServerGameKey", "ServerKey.bin"),
                                       (client, "ClientGameKey", "ClientKey.bin")):
        key = program.text(key_box)
        program.click("SendKey", until=lambda: _file_text(folder / key_file) == key,
                      what=f"{key_file} to hold the game key")
    for program, shown, peer, peer_box in ((server, "ClienKey", client, "ClientGameKey"),
                                           (client, "ServerKey", server, "ServerGameKey")):
        key = peer.text(peer_box)
        program.click("GetKey", until=lambda: program.text(shown) == key,
                      what="the other side's game key")
    for program in (server, client):
        result = program.click("Check", until=lambda: program.text("Cheked"), what="a result")
        assert result == "true", f"{program.title} checks the other side: {result!r}"


def _file_text(path):
    try:
        return path.read_bytes().decode("cp1251")
    except FileNotFoundError:
        return None


def main():
    args = realwindow.parse_args(__doc__, ["server", "client"])
    with realwindow.Session() as session, tempfile.TemporaryDirectory() as workdir:
        server, client = cards.open_pair(session, args, workdir)
        cards.deal(server, client)
        start_game(server)
        start_game(client)

        server_score = client_score = 0
        for number in range(1, 7):
            server_card, client_card = play_round(server, client, number)
            server_rank, client_rank = map(cards.card_rank, (server_card, client_card))
            server_score += server_rank > client_rank
            client_score += client_rank > server_rank
            for program in (server, client):
                shown = program.text("ServerRank"), program.text("ClientRank")
                assert shown == (str(server_score), str(client_score)), \
                    f"{program.title} after round {number}: server, client {shown}"
        disclose_and_check(server, client)
        cards.assert_no_message_boxes(server, client)

        if args.screenshot_dir:
            args.screenshot_dir.mkdir(parents=True, exist_ok=True)
            realwindow.screenshot_pair(server, client, args.screenshot_dir / "cards-check.png")

        cards.close_all(server, client)
    print(f"cards_game: passed (server {server_score}, client {client_score})")


if __name__ == "__main__":
    main()
