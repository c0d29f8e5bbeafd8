#pragma once
// A program's main window: a fixed-size top-level widget at a given screen
// place, with the programs' font.

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>

#include "component.h"

class QFont;

namespace vowmark::ui {

class TControl;

// The programs' font: a narrow sans at 11 pixels, so every caption fits the
// sizes the layouts give.
QFont FormFont();

class TForm : public TComponent {
 public:
  virtual ~TForm();
  TForm(const TForm&) = delete;
  TForm& operator=(const TForm&) = delete;

  std::string Caption() const;
  void Show();

 protected:
  // `outer` is the window's place and outer size; the client area always
  // holds every control, and the frame is taken off it where the window
  // system adds one.
  TForm(std::string name, std::string_view caption, Bounds outer);

  // Keyboard focus order, first to last.
  void SetTabOrder(std::initializer_list<const TControl*> order);

 private:
  class Window;
  std::unique_ptr<Window> window_;
};

}  // namespace vowmark::ui
