// The main of every window test: Qt on the offscreen platform unless a
// display platform is asked for, the programs' look, the generator started
// as at program start, then GoogleTest.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>

#include "application.h"
#include "random.h"

int main(int argc, char** argv) {
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  if (!qEnvironmentVariableIsSet("XDG_RUNTIME_DIR")) {
    const QString runtime = QDir::temp().filePath(QStringLiteral("vowmark-test-runtime"));
    QDir().mkpath(runtime);
    QFile::setPermissions(runtime,
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    qputenv("XDG_RUNTIME_DIR", runtime.toLocal8Bit());
  }
  vowmark::StartRandom();
  QApplication application(argc, argv);
  vowmark::ui::ApplyLook(application);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
