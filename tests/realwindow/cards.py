"""The card game on the two real windows: its cards and its steps, shared by
the card tests."""

from realwindow import side_by_side

# The deck in index order: rank major (6 .. Туз), suit minor.
RANKS = ["6", "7", "8", "9", "10", "Валет", "Дама", "Король", "Туз"]
SUITS = ["Черви", "Буби", "Крести", "Пики"]
CARD_NAMES = [f"{rank} {suit}" for rank in RANKS for suit in SUITS]


def card_rank(name):
    return CARD_NAMES.index(name) // 4


def count_numbers(path):
    """How many whitespace-separated numbers an exchange file holds (0 if absent)."""
    try:
        return len(path.read_text(encoding="latin-1").split())
    except FileNotFoundError:
        return 0


def open_pair(session, args, workdir):
    """Starts server and client in one working directory, side by side."""
    server = session.start(args.server, "Game Server", workdir)
    client = session.start(args.client, "Game Client", workdir)
    side_by_side(server, client)
    return server, client


def count_is(program, control, count):
    return lambda: len(program.items(control)) == count


def deal(server, client):
    """Clicks the ten deal buttons in their order and checks each one's effect."""
    folder = server.workdir
    identity = server.items("Deck")
    server.click("Shuffle", until=lambda: server.items("Deck") != identity,
                 what="the deck to be shuffled")
    server.click("CryptDeck", until=count_is(server, "CryptedDeck", 36),
                 what="36 enciphered cards")
    server.click("Button1", until=lambda: count_numbers(folder / "Deck.bin") == 36,
                 what="Deck.bin with 36 numbers")

    client.click("GetDeck", until=count_is(client, "CryptedDeck", 36),
                 what="the deck as received")
    assert client.items("CryptedDeck") == server.items("CryptedDeck"), \
        "the client lists another deck than the server sent"
    client.click("TakeCards",
                 until=lambda: len(client.items("MyCards")) == len(client.items("ServerCards")) == 6,
                 what="six cards for each side")
    client.click("Button1", until=count_is(client, "CryptedCards", 6),
                 what="six cards under the client's key")
    client.click("SendCards", until=lambda: count_numbers(folder / "Cards.bin") == 12,
                 what="Cards.bin with 12 numbers")

    server.click("GetAndDecrypt",
                 until=lambda: len(server.items("OurCards")) == len(server.items("ClientCards")) == 6,
                 what="the server's hand and the client's six cards")
    server.click("SendClientCards", until=lambda: count_numbers(folder / "ClientCards.bin") == 6,
                 what="ClientCards.bin with 6 numbers")

    client.click("GetOurCards", until=count_is(client, "OurCards", 6), what="the client's hand")

    server_hand, client_hand = server.items("OurCards"), client.items("OurCards")
    dealt = server_hand + client_hand
    assert all(name in CARD_NAMES for name in dealt), f"not card names: {dealt}"
    assert len(set(dealt)) == 12, f"a card was dealt twice: {server_hand} / {client_hand}"


def assert_no_message_boxes(*programs):
    for program in programs:
        assert program.message_boxes() == [], \
            f"{program.title} shows a message box: {program.message_boxes()}"


def close_all(*programs):
    for program in programs:
        code = program.close()
        assert code == 0, f"{program.title} ended with exit code {code}"
