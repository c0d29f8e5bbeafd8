/*
 * Builds the fixed-size top-level window behind a form and links its controls' focus order. The
 * constructor titles the Window with the decoded caption, gives it the programs' font, and fixes
 * it at the outer size and screen place. On each show event, Window takes the frame off that outer
 * size and widens the client area to reach every direct child.
 */
#include "form.h"

#include <QFont>
#include <QShowEvent>
#include <QWidget>
#include <algorithm>

#include "controls.h"
#include "text_codec.h"

namespace vowmark::ui {
QFont FormFont() {
  QFont font(QStringLiteral("Liberation Sans Narrow"));
  font.setPixelSize(11);
  return font;
}

// Fits the client area once the frame is known.
class TForm::Window : public QWidget {
 public:
  explicit Window(Bounds outer) : outer_(outer) {}

 protected:
  void showEvent(QShowEvent* event) override {
    QWidget::showEvent(event);
    // For an outer size of 400x300 and a frame of 8x30, the client starts at 392x270; a child
    // whose right edge is pixel 399 then widens it to 400.
    const QSize frame = frameGeometry().size() - size();
    QSize client(outer_.width - frame.width(), outer_.height - frame.height());
    for (const QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
      client =
          client.expandedTo(QSize(child->geometry().right() + 1, child->geometry().bottom() + 1));
    }
    if (client != size()) setFixedSize(client);
  }

 private:
  Bounds outer_;
};

TForm::TForm(std::string name, std::string_view caption, Bounds outer)
    : TComponent(new Window(outer), std::move(name)), window_(static_cast<Window*>(Widget())) {
  window_->setWindowTitle(ToQString(caption));
  window_->setFont(FormFont());
  window_->setFixedSize(outer.width, outer.height);
  window_->move(outer.left, outer.top);
}

TForm::~TForm() = default;

std::string TForm::Caption() const {
  return FromQString(window_->windowTitle());
}

void TForm::Show() {
  window_->show();
}

void TForm::SetTabOrder(std::initializer_list<const TControl*> order) {
  const TControl* previous = nullptr;
  for (const TControl* control : order) {
    // Qt links controls in pairs, so each control is tied to the one before it, and a list of one
    // control sets nothing.
    if (previous != nullptr) QWidget::setTabOrder(previous->Widget(), control->Widget());
    previous = control;
  }
}

}  // namespace vowmark::ui
