/*
 * Installs a sink that appends each message's kind and text, keeping the previous sink and
 * restoring it on destruction.
 */
#include "message_recorder.h"

namespace vowmark::testing {

MessageRecorder::MessageRecorder()
    : previous_(ui::SetMessageSink([this](ui::MessageKind kind, const std::string& text) {
        kinds_.push_back(kind);
        texts_.push_back(text);
      })) {}

MessageRecorder::~MessageRecorder() {
  ui::SetMessageSink(std::move(previous_));
}

void MessageRecorder::Clear() {
  texts_.clear();
  kinds_.clear();
}

}  // namespace vowmark::testing
