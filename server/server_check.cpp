// After the game: disclose the server's game key, take the client's, and
// open every commitment of the client with it.

#include "card_round.h"
#include "exchange_file.h"
#include "messages.h"
#include "server_form.h"

namespace vowmark::server {

void TForm1::SendKeyClick(TObject* /*Sender*/) {
  if (state_.Round != kRounds + 1) {
    ui::ShowMessage("Error: First End Game");
    return;
  }
  if (!WriteKeyText(kServerKeyFile, ServerGameKey.Text())) {
    ui::ShowMessage(CannotWriteMessage(kServerKeyFile));
  }
}

void TForm1::GetKeyClick(TObject* /*Sender*/) {
  const auto key = ReadKeyText(kClientKeyFile);
  if (!key) {
    ui::ShowMessage(kNoDataMessage);
    return;
  }
  ClienKey.SetText(*key);
}

void TForm1::CheckClick(TObject* /*Sender*/) {
  const bool open = CommitmentsOpen(state_.ClientCommitted, state_.ClientHand, ClienKey.Text());
  Cheked.SetText(open ? "true" : "false");
}

}  // namespace vowmark::server
