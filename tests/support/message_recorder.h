#pragma once
// While alive, records the texts of every message and exception display
// instead of opening a modal box.

#include <string>
#include <vector>

#include "messages.h"

namespace vowmark::testing {

class MessageRecorder {
 public:
  MessageRecorder();
  ~MessageRecorder();
  MessageRecorder(const MessageRecorder&) = delete;
  MessageRecorder& operator=(const MessageRecorder&) = delete;

  const std::vector<std::string>& Texts() const { return texts_; }
  const std::vector<ui::MessageKind>& Kinds() const { return kinds_; }
  void Clear();

 private:
  std::vector<std::string> texts_;
  std::vector<ui::MessageKind> kinds_;
  ui::MessageSink previous_;
};

}  // namespace vowmark::testing
