/*
 * Sends each message and exception either to the installed sink or to a modal box. ShowBox parents
 * the box on the active window, or else on the first visible top-level window that is not a
 * message box. The box takes that window's title as its caption, falling back to the application
 * name.
 */
#include "messages.h"

#include <QApplication>
#include <QMessageBox>
#include <QWidget>

#include "text_codec.h"

namespace vowmark::ui {
namespace {

MessageSink& Sink() {
  static MessageSink sink;
  return sink;
}

// The box takes the caption of the window in front, as the programs' boxes
// are that window's.
void ShowBox(QMessageBox::Icon icon, const std::string& text) {
  QWidget* parent = QApplication::activeWindow();
  if (parent == nullptr) {
    for (QWidget* window : QApplication::topLevelWidgets()) {
      // Skipping message boxes keeps a new box from taking another box's caption.
      if (window->isVisible() && qobject_cast<QMessageBox*>(window) == nullptr) {
        parent = window;
        break;
      }
    }
  }
  QMessageBox box(icon, parent != nullptr ? parent->windowTitle() : QApplication::applicationName(),
                  ToQString(text), QMessageBox::Ok, parent);
  box.exec();
}

}  // namespace

MessageSink SetMessageSink(MessageSink sink) {
  // The old sink is moved out before the new one goes in, so the caller can put it back later.
  MessageSink previous = std::move(Sink());
  Sink() = std::move(sink);
  return previous;
}

void ShowMessage(std::string_view text) {
  if (Sink()) {
    Sink()(MessageKind::Message, std::string(text));
    return;
  }
  ShowBox(QMessageBox::NoIcon, std::string(text));
}

void ShowException(const Exception& exception) {
  if (Sink()) {
    Sink()(MessageKind::Exception, exception.Message());
    return;
  }
  ShowBox(QMessageBox::Critical, exception.Message());
}

void RunHandler(const std::function<void()>& handler) {
  try {
    handler();
  } catch (const Exception& exception) {
    ShowException(exception);
  } catch (...) {
    ShowException(Exception(""));
  }
}

}  // namespace vowmark::ui
