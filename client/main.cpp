/*
 * Runs the client window over a static GameState, which outlives the form that holds a reference
 * to it.
 */
#include "application.h"
#include "client_form.h"

int main(int argc, char** argv) {
  static vowmark::client::GameState gameState;
  return vowmark::ui::RunApplication(
      argc, argv, [] { return std::make_unique<vowmark::client::TForm1>(gameState); });
}
