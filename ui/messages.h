#pragma once
// Modal messages and the exception that handlers may throw. A test installs
// a sink that records the texts instead of opening a box.

#include <functional>
#include <string>
#include <string_view>

namespace vowmark::ui {

class Exception {
 public:
  explicit Exception(std::string message) : message_(std::move(message)) {}
  const std::string& Message() const { return message_; }

 private:
  std::string message_;
};

enum class MessageKind { Message, Exception };

using MessageSink = std::function<void(MessageKind, const std::string&)>;

// Installs a sink for every message and exception display; an empty sink
// restores the modal boxes. Returns the sink it replaces.
MessageSink SetMessageSink(MessageSink sink);

// A modal box with the text (Windows-1251) and an OK button.
void ShowMessage(std::string_view text);

// The standard display of an exception that escaped a handler.
void ShowException(const Exception& exception);

// Runs a handler; an exception that escapes it is shown, and any other
// thrown value is shown as an exception with an empty message. Qt never
// sees an exception.
void RunHandler(const std::function<void()>& handler);

}  // namespace vowmark::ui
