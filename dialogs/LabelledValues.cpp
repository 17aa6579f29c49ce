#include "dialogs/LabelledValues.h"

#include <QCoreApplication>
#include <QDialog>
#include <QLabel>

void BindCaptionsToValues(QDialog& dialog) {
    // The dialog's controls are its children in the order they were made; a value is named,
    // its caption is not.
    const QList<QLabel*> labels = dialog.findChildren<QLabel*>(Qt::FindDirectChildrenOnly);
    for (qsizetype at = 0; at + 1 < labels.size(); ++at) {
        if (labels[at]->objectName().isEmpty() && !labels[at + 1]->objectName().isEmpty()) {
            labels[at]->setBuddy(labels[at + 1]);
        }
    }
}

QString CaptionedValues(const QDialog& dialog) {
    QStringList pairs;
    for (const QLabel* caption : dialog.findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
        if (const auto* value = qobject_cast<const QLabel*>(caption->buddy())) {
            //: A caption and its value as a screen reader reads them ("Winner: Computer").
            pairs.append(QCoreApplication::translate("LabelledValues", "%1: %2")
                             .arg(caption->text(), value->text()));
        }
    }
    return pairs.join(QStringLiteral(". "));
}
