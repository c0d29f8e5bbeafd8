// After the game: disclose the client's game key, take the server's, and
// open every commitment of the server with it.

#include "card_round.h"
#include "client_form.h"
#include "exchange_file.h"
#include "messages.h"

namespace vowmark::client {

void TForm1::SendKeyClick(TObject* /*Sender*/) {
  if (state_.Round != kRounds + 1) {
    ui::ShowMessage("Error: First End Game");
    return;
  }
  if (!WriteKeyText(kClientKeyFile, ClientGameKey.Text())) {
    ui::ShowMessage(CannotWriteMessage(kClientKeyFile));
  }
}

void TForm1::GetKeyClick(TObject* /*Sender*/) {
  const auto key = ReadKeyText(kServerKeyFile);
  if (!key) {
    ui::ShowMessage(kNoDataMessage);
    return;
  }
  ServerKey.SetText(*key);
}

void TForm1::CheckClick(TObject* /*Sender*/) {
  const bool open =
      CommitmentsOpen(state_.ServerCommitted, state_.ServerRevealed, ServerKey.Text());
  Cheked.SetText(open ? "true" : "false");
}

}  // namespace vowmark::client
