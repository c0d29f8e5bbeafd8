#include "application.h"

#include <QFont>
#include <QStyleFactory>

#include "messages.h"
#include "random.h"

namespace vowmark::ui {

void ApplyLook(QApplication& application) {
  application.setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
  QApplication::setFont(FormFont());
  // Display-only boxes and lists stay readable, and a group box draws its
  // caption on its frame line, so controls placed just below it are clear.
  application.setStyleSheet(
      QStringLiteral("QLineEdit:disabled, QListWidget:disabled { color: #303030; }"
                     "QPushButton:disabled { color: #6a6a6a; }"
                     "QGroupBox { border: 1px solid #b0b0b0; border-radius: 2px; margin-top: 6px; }"
                     "QGroupBox::title { subcontrol-origin: margin; left: 7px; padding: 0 2px; }"));
}

int RunApplication(int argc, char** argv, const std::function<std::unique_ptr<TForm>()>& makeForm) {
  StartRandom();
  QApplication application(argc, argv);
  ApplyLook(application);
  std::unique_ptr<TForm> form;
  RunHandler([&] { form = makeForm(); });
  if (!form) return 1;
  form->Show();
  return QApplication::exec();
}

}  // namespace vowmark::ui
