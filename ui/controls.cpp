/*
 * Wraps Qt widgets as named, placed controls whose text is passed as Windows-1251 bytes. Each
 * control creates its widget as a Qt child of its parent component's widget, places and shows it
 * through TControl, and converts text with ToQString and FromQString on every read and write.
 * Buttons route Qt clicks to OnClick through RunHandler. Labels resize to their text after each
 * caption change, and list rows get a fixed height.
 */
#include "controls.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>

#include "messages.h"
#include "text_codec.h"

namespace vowmark::ui {
namespace {

// Pixel height of each list row; the forms test expects rows exactly this far apart.
constexpr int kListItemHeight = 13;

template <class Widget>
Widget* Make(const TComponent& parent) {
  // Qt deletes a child widget with its parent, so no control deletes its own widget.
  return new Widget(parent.Widget());  // owned by the parent widget
}

}  // namespace

TControl::TControl(QWidget* widget, std::string name, Bounds bounds)
    : TComponent(widget, std::move(name)) {
  widget->setGeometry(bounds.left, bounds.top, bounds.width, bounds.height);
  // A child added to a parent already on screen stays hidden until it is shown.
  widget->show();
}

bool TControl::Enabled() const {
  return Widget()->isEnabled();
}

void TControl::SetEnabled(bool enabled) {
  Widget()->setEnabled(enabled);
}

TGroupBox::TGroupBox(const TComponent& parent, std::string name, std::string_view caption,
                     Bounds bounds)
    : TControl(Make<QGroupBox>(parent), std::move(name), bounds) {
  static_cast<QGroupBox*>(Widget())->setTitle(ToQString(caption));
}

TButton::TButton(const TComponent& parent, std::string name, std::string_view caption,
                 Bounds bounds)
    : TControl(Make<QPushButton>(parent), std::move(name), bounds),
      button_(static_cast<QPushButton*>(Widget())) {
  SetCaption(caption);
  // An empty OnClick makes a click do nothing. A set one runs inside RunHandler, which the forms
  // tests show turns a thrown value into an exception message and returns.
  QObject::connect(button_, &QPushButton::clicked, [this] {
    if (OnClick) RunHandler([this] { OnClick(this); });
  });
}

std::string TButton::Caption() const {
  return FromQString(button_->text());
}

void TButton::SetCaption(std::string_view caption) {
  button_->setText(ToQString(caption));
}

void TButton::Click() {
  // Qt emits clicked only for an enabled button, so a disabled one ignores Click.
  button_->click();
}

TEdit::TEdit(const TComponent& parent, std::string name, std::string_view text, Bounds bounds)
    : TControl(Make<QLineEdit>(parent), std::move(name), bounds),
      edit_(static_cast<QLineEdit*>(Widget())) {
  // Starts as the control's name; TLabel::SetFocusControl can replace it.
  edit_->setAccessibleName(QString::fromStdString(Name()));
  SetText(text);
}

std::string TEdit::Text() const {
  return FromQString(edit_->text());
}

void TEdit::SetText(std::string_view text) {
  edit_->setText(ToQString(text));
  // Puts the cursor at the start, so the beginning of a text longer than the box is what shows.
  edit_->setCursorPosition(0);
}

TLabel::TLabel(const TComponent& parent, std::string name, std::string_view caption, Bounds bounds,
               Alignment alignment)
    : TControl(Make<QLabel>(parent), std::move(name), bounds),
      label_(static_cast<QLabel*>(Widget())),
      rightEdge_(bounds.left + bounds.width),
      alignment_(alignment) {
  label_->setAlignment((alignment == Alignment::Right ? Qt::AlignRight : Qt::AlignLeft) |
                       Qt::AlignTop);
  SetCaption(caption);
}

std::string TLabel::Caption() const {
  return FromQString(label_->text());
}

void TLabel::SetCaption(std::string_view caption) {
  label_->setText(ToQString(caption));
  FitToText();
}

void TLabel::FitToText() {
  const QSize fitted = label_->sizeHint();
  const int width = fitted.width();
  // Width follows the text both ways; height only grows, never dropping below the placed height.
  const int height = std::max(label_->height(), fitted.height());
  // Example: TestForm's Right label has rightEdge_ 8 + 60 = 68, so a 90-pixel text places it at
  // left -22.
  const int left = alignment_ == Alignment::Right ? rightEdge_ - width : label_->x();
  label_->setGeometry(left, label_->y(), width, height);
}

void TLabel::SetFocusControl(TControl& control) {
  label_->setBuddy(control.Widget());
  // The name copies the caption at the time of the call; a later SetCaption does not update it.
  control.Widget()->setAccessibleName(label_->text());
}

TListBox::TListBox(const TComponent& parent, std::string name, Bounds bounds)
    : TControl(Make<QListWidget>(parent), std::move(name), bounds),
      list_(static_cast<QListWidget*>(Widget())) {
  list_->setAccessibleName(QString::fromStdString(Name()));
  // All rows share one height, so Qt can size the list without measuring each row.
  list_->setUniformItemSizes(true);
}

void TListBox::Clear() {
  list_->clear();
}

void TListBox::Add(std::string_view item) {
  auto* row = new QListWidgetItem(ToQString(item), list_);
  // A width of 0 leaves the width to the list; the height is the fixed row height.
  row->setSizeHint(QSize(0, kListItemHeight));
}

int TListBox::Count() const {
  return list_->count();
}

std::string TListBox::Item(int index) const {
  // index must be in 0..Count()-1.
  return FromQString(list_->item(index)->text());
}

TRadioButton::TRadioButton(const TComponent& parent, std::string name, std::string_view caption,
                           Bounds bounds)
    : TControl(Make<QRadioButton>(parent), std::move(name), bounds),
      radio_(static_cast<QRadioButton*>(Widget())) {
  radio_->setText(ToQString(caption));
}

bool TRadioButton::Checked() const {
  return radio_->isChecked();
}

void TRadioButton::SetChecked(bool checked) {
  radio_->setChecked(checked);
}

}  // namespace vowmark::ui
