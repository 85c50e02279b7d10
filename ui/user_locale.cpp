/*
 * Reads the current default locale's decimal separator, falling back to the default separator when
 * the locale's is empty.
 */
#include "user_locale.h"

#include <QLocale>

#include "number_text.h"

namespace zantrel::ui {

std::string UserDecimalSeparator() {
    const QString point = QLocale().decimalPoint();
    return point.isEmpty() ? std::string(kDefaultDecimalSeparator) : point.toStdString();
}

}  // namespace zantrel::ui
