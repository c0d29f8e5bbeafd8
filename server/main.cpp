/*
 * Runs the server window over a static game state that the form keeps by reference.
 */
#include "application.h"
#include "server_form.h"

int main(int argc, char** argv) {
  static vowmark::server::GameState gameState;
  return vowmark::ui::RunApplication(
      argc, argv, [] { return std::make_unique<vowmark::server::TForm1>(gameState); });
}
