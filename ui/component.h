#pragma once
// The base of the forms layer: every window and control is a named
// component that owns, or sits in, a Qt widget.

#include <string>

class QWidget;

namespace vowmark::ui {

// The sender passed to click handlers.
class TObject {
 public:
  virtual ~TObject() = default;
};

// Place and size in pixels, relative to the parent's top-left corner.
struct Bounds {
  int left;
  int top;
  int width;
  int height;
};

class TComponent : public TObject {
 public:
  const std::string& Name() const { return name_; }
  QWidget* Widget() const { return widget_; }

 protected:
  // Names the widget: Qt object name and accessible description, so that
  // assistive technology and black-box tests can find it.
  TComponent(QWidget* widget, std::string name);

 private:
  QWidget* widget_;
  std::string name_;
};

}  // namespace vowmark::ui
