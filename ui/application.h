#pragma once
// Program start-up shared by every program.

#include <QApplication>
#include <functional>
#include <memory>

#include "form.h"

namespace vowmark::ui {

// The look every window shares; applied by the programs and the tests.
void ApplyLook(QApplication& application);

// Seeds the generator and drops one draw, then creates the main window with
// `makeForm`, shows it and runs the loop until it is closed. Returns the
// program's exit code: 0 after a normal close.
int RunApplication(int argc, char** argv, const std::function<std::unique_ptr<TForm>()>& makeForm);

}  // namespace vowmark::ui
