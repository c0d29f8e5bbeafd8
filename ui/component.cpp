/*
 * Stores the widget and name, then copies the name to the widget's Qt object name and accessible
 * description.
 */
#include "component.h"

#include <QString>
#include <QWidget>

namespace vowmark::ui {

TComponent::TComponent(QWidget* widget, std::string name)
    : widget_(widget), name_(std::move(name)) {
  const QString qtName = QString::fromStdString(name_);
  widget_->setObjectName(qtName);
  widget_->setAccessibleDescription(qtName);
}

}  // namespace vowmark::ui
