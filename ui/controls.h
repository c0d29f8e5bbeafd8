#pragma once
// Controls of a window. Each wrapper creates its Qt widget inside the parent
// at the given pixel place; the parent widget owns it. Texts are
// Windows-1251 bytes.

#include <functional>
#include <string>
#include <string_view>

#include "component.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace vowmark::ui {

class TControl : public TComponent {
 public:
  bool Enabled() const;
  void SetEnabled(bool enabled);

 protected:
  TControl(QWidget* widget, std::string name, Bounds bounds);
};

class TGroupBox : public TControl {
 public:
  TGroupBox(const TComponent& parent, std::string name, std::string_view caption, Bounds bounds);
};

class TButton : public TControl {
 public:
  TButton(const TComponent& parent, std::string name, std::string_view caption, Bounds bounds);

  std::string Caption() const;
  void SetCaption(std::string_view caption);

  // Called with the button as sender when the user clicks it.
  std::function<void(TObject*)> OnClick;

  // Makes a form's handler the click handler.
  template <class Form>
  void Bind(Form* form, void (Form::*handler)(TObject*)) {
    OnClick = [form, handler](TObject* sender) { (form->*handler)(sender); };
  }

  // Clicks the button as a user does: a disabled button ignores it.
  void Click();

 private:
  QPushButton* button_;
};

class TEdit : public TControl {
 public:
  TEdit(const TComponent& parent, std::string name, std::string_view text, Bounds bounds);

  std::string Text() const;
  void SetText(std::string_view text);

 private:
  QLineEdit* edit_;
};

class TLabel : public TControl {
 public:
  enum class Alignment { Left, Right };

  // A label sizes itself to its text; a right-aligned one keeps its right
  // edge where the bounds put it.
  TLabel(const TComponent& parent, std::string name, std::string_view caption, Bounds bounds,
         Alignment alignment = Alignment::Left);

  std::string Caption() const;
  void SetCaption(std::string_view caption);

  // The control this label names: its caption becomes the control's
  // accessible name.
  void SetFocusControl(TControl& control);

 private:
  void FitToText();

  QLabel* label_;
  int rightEdge_;
  Alignment alignment_;
};

class TListBox : public TControl {
 public:
  TListBox(const TComponent& parent, std::string name, Bounds bounds);

  void Clear();
  void Add(std::string_view item);
  int Count() const;
  std::string Item(int index) const;

 private:
  QListWidget* list_;
};

class TRadioButton : public TControl {
 public:
  // The radio buttons of one parent exclude each other.
  TRadioButton(const TComponent& parent, std::string name, std::string_view caption, Bounds bounds);

  bool Checked() const;
  void SetChecked(bool checked);

 private:
  QRadioButton* radio_;
};

}  // namespace vowmark::ui
