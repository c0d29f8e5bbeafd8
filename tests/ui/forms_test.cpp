/*
 * Tests the forms layer on a small TestForm holding one control of each kind, some in a group box
 * and some straight on the form. It checks the Windows-1251 text codec, widget naming, placement
 * and enabling, exception display through MessageRecorder, label sizing, list rows, radio
 * exclusion, the form frame and the modal message box. Captions and items are passed as
 * Windows-1251 bytes and compared after the trip through Qt.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QTimer>
#include <stdexcept>

#include "controls.h"
#include "form.h"
#include "message_recorder.h"
#include "messages.h"
#include "text_codec.h"

namespace vowmark::ui {
namespace {

class TestForm : public TForm {
 public:
  // Bounds are left, top, width, height; Form.ClientAreaHoldsEveryControl checks the 300 by 200 as
  // the outer frame size.
  TestForm() : TForm("Form1", "Test \xD4\xEE\xF0\xEC\xE0", {10, 20, 300, 200}) {}

  TGroupBox Box{*this, "Box", "Box", {0, 0, 150, 150}};
  TButton Button{Box, "Button", "1. Press", {8, 16, 89, 25}};
  TEdit Edit{Box, "Edit", "text", {8, 48, 89, 21}};
  TLabel Left{Box, "Left", "A", {8, 80, 30, 13}};
  // Right-aligned, so LabelsSizeThemselvesToTheirText can check that it grows leftward.
  TLabel Right{Box, "Right", "B", {8, 100, 60, 13}, TLabel::Alignment::Right};
  TListBox List{*this, "List", {160, 0, 100, 100}};
  TRadioButton Radio1{Box, "Radio1", "one", {8, 120, 60, 17}};
  TRadioButton Radio2{Box, "Radio2", "two", {70, 120, 60, 17}};
  // Sits on the form, not in the box, so it belongs to a different radio group.
  TRadioButton Other{*this, "Other", "other", {160, 120, 80, 17}};
};

TEST(TextCodec, EveryWindows1251ByteSurvivesTheTripThroughQt) {
  std::string all;
  // Byte 0 is left out; every other byte must come back unchanged.
  for (int byte = 1; byte < 256; ++byte) all += static_cast<char>(byte);
  EXPECT_EQ(FromQString(ToQString(all)), all);
  EXPECT_EQ(ToQString("\xCA\xEB\xFE\xF7"), QString::fromUtf8("Ключ"));
  EXPECT_EQ(FromQString(QString::fromUtf8("Ёж №5")),
            "\xA8\xE6 \xB9"
            "5");
}

TEST(TextCodec, CharactersOutsideTheCodePageBecomeQuestionMarks) {
  // Each character outside the code page becomes one question mark, whether or not it lies in the
  // basic plane.
  EXPECT_EQ(FromQString(QString::fromUtf8("a漢b😀c")), "a?b?c");
}

TEST(Controls, CarryTheirNamesForAssistiveTechnology) {
  TestForm form;
  EXPECT_EQ(form.Button.Widget()->objectName(), "Button");
  EXPECT_EQ(form.Button.Widget()->accessibleDescription(), "Button");
  EXPECT_EQ(form.Edit.Widget()->accessibleName(), "Edit");
  // Linking a label replaces the edit's accessible name, which starts as its control name, with
  // the label's caption.
  form.Left.SetFocusControl(form.Edit);
  EXPECT_EQ(form.Edit.Widget()->accessibleName(), "A");
  EXPECT_EQ(form.Caption(), "Test \xD4\xEE\xF0\xEC\xE0");
}

TEST(Controls, SitAtTheirPlacesInsideTheirParents) {
  TestForm form;
  EXPECT_EQ(form.Button.Widget()->parentWidget(), form.Box.Widget());
  EXPECT_EQ(form.Button.Widget()->geometry(), QRect(8, 16, 89, 25));
  EXPECT_EQ(form.List.Widget()->geometry(), QRect(160, 0, 100, 100));
}

TEST(Controls, ButtonClickRunsTheHandlerOnlyWhenEnabled) {
  TestForm form;
  int clicks = 0;
  TObject* sender = nullptr;
  form.Button.OnClick = [&](TObject* s) {
    ++clicks;
    sender = s;
  };
  form.Button.Click();
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(sender, &form.Button);
  // QAbstractButton::click does nothing on a disabled button, so the handler has still run only
  // once.
  form.Button.SetEnabled(false);
  form.Button.Click();
  EXPECT_EQ(clicks, 1);
  EXPECT_FALSE(form.Button.Enabled());
  form.Button.SetCaption("Card \xD2\xF3\xE7");
  EXPECT_EQ(form.Button.Caption(), "Card \xD2\xF3\xE7");
}

TEST(Controls, ThrownValuesAreShownAndTheLoopGoesOn) {
  struct Case {
    const char* name;
    std::function<void()> handler;
    std::string shown;
  };
  // Only Exception carries text to show; any other thrown value still produces one exception
  // message, with empty text.
  const Case cases[] = {
      {.name = "Exception", .handler = [] { throw Exception("Boom"); }, .shown = "Boom"},
      {.name = "int", .handler = [] { throw 42; }, .shown = ""},
      {.name = "standard exception", .handler = [] { throw std::runtime_error("x"); }, .shown = ""},
  };
  TestForm form;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh recorder for each case, so each case sees only its own message.
    testing::MessageRecorder messages;
    // The same button is reused after each throw, which shows the loop goes on.
    form.Button.OnClick = [&](TObject*) { c.handler(); };
    form.Button.Click();
    ASSERT_EQ(messages.Texts(), std::vector<std::string>{c.shown});
    EXPECT_EQ(messages.Kinds().front(), MessageKind::Exception);
  }
}

TEST(Controls, EditTextArrivesAsWindows1251) {
  TestForm form;
  auto* edit = qobject_cast<QLineEdit*>(form.Edit.Widget());
  // The character outside the code page arrives as a question mark.
  edit->setText(QString::fromUtf8("Ключ漢"));
  EXPECT_EQ(form.Edit.Text(), "\xCA\xEB\xFE\xF7?");
  form.Edit.SetText("\xC4\xE0\xEC\xE0");
  EXPECT_EQ(edit->text(), QString::fromUtf8("Дама"));
  form.Edit.SetEnabled(false);
  EXPECT_EQ(form.Edit.Text(), "\xC4\xE0\xEC\xE0") << "a disabled box can still be read";
}

TEST(Controls, LabelsSizeThemselvesToTheirText) {
  TestForm form;
  // The right edge is taken before resizing; FitToText must keep it while the width grows.
  const QRect right = form.Right.Widget()->geometry();
  form.Left.SetCaption("A much longer caption than the box");
  form.Right.SetCaption("A much longer caption than the box");
  auto* label = qobject_cast<QLabel*>(form.Left.Widget());
  EXPECT_GE(label->width(), label->sizeHint().width());
  EXPECT_EQ(form.Right.Widget()->geometry().right(), right.right()) << "right edge stays";
  EXPECT_EQ(form.Left.Caption(), "A much longer caption than the box");
}

TEST(Controls, ListBoxAddsCountsAndClears) {
  TestForm form;
  form.List.Add("\xD2\xF3\xE7 \xCF\xE8\xEA\xE8");
  form.List.Add("second");
  EXPECT_EQ(form.List.Count(), 2);
  EXPECT_EQ(form.List.Item(0), "\xD2\xF3\xE7 \xCF\xE8\xEA\xE8");
  auto* list = qobject_cast<QListWidget*>(form.List.Widget());
  // Rows are 13 pixels apart, set by each row's size hint.
  EXPECT_EQ(list->visualItemRect(list->item(1)).top() - list->visualItemRect(list->item(0)).top(),
            13);
  form.List.Clear();
  EXPECT_EQ(form.List.Count(), 0);
}

TEST(Controls, RadioButtonsOfOneParentExcludeEachOther) {
  TestForm form;
  form.Radio1.SetChecked(true);
  // Checking Radio2 in the box unchecks Radio1, but Other, placed on the form, stays checked.
  form.Other.SetChecked(true);
  form.Radio2.SetChecked(true);
  EXPECT_FALSE(form.Radio1.Checked());
  EXPECT_TRUE(form.Radio2.Checked());
  EXPECT_TRUE(form.Other.Checked()) << "another parent's button is independent";
}

TEST(Form, ClientAreaHoldsEveryControl) {
  TestForm form;
  form.Show();
  const QRect client = form.Widget()->rect();
  // Only direct children are checked; controls inside the box are the box's children.
  for (const QWidget* child : form.Widget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    EXPECT_TRUE(client.contains(child->geometry())) << child->objectName().toStdString();
  }
  // The form's Bounds size is the outer frame, title bar and border included.
  EXPECT_EQ(form.Widget()->frameGeometry().size(), QSize(300, 200));
}

TEST(Messages, ShowMessageOpensAModalBoxWithTheText) {
  TestForm form;
  form.Show();
  QString shown;
  // ShowMessage blocks in the box's modal loop; a zero timer runs inside that loop, reads the text
  // and accepts the box so the call returns.
  QTimer::singleShot(0, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    shown = box->text();
    box->accept();
  });
  ShowMessage("Error: No data found \xCA");
  // The trailing byte must arrive converted through the code page, not as a raw char.
  EXPECT_EQ(shown, QString::fromUtf8("Error: No data found К"));
}

}  // namespace
}  // namespace vowmark::ui
