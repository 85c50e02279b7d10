#pragma once
// What the core's own command road gives for the texts that stand in Form1:
// the same commands on a window held in memory and a design session of its
// own, so that the window's memos can be checked against it without reading
// anything back out of them.

#include <QLineEdit>
#include <QString>
#include <QStringList>

#include <exception>
#include <string>

#include "design_session.h"
#include "errors.h"
#include "main_window.h"
#include "memory_window.h"
#include "auto_complete_combo_box.h"
#include "user_locale.h"

namespace zantrel::ui::test {

struct TCoreOutcome {
    bool succeeded = false;
    QString errorBoxText;  // when it failed
    QStringList memo1, memo2, memo3;
};

class TCoreRoad {
public:
    TCoreRoad() { session_.RestoreReferenceSeries(); }

    // Each command runs on the one record, as the window's do, so that the
    // record never differs from the window's.
    TCoreOutcome Calculate(const TForm1& form) {
        return Run(form, [this](TMemoryWindow& window) { window.Calculate(session_).ThrowIfFailed(); });
    }
    TCoreOutcome Preselect(const TForm1& form) {
        return Run(form, [this](TMemoryWindow& window) { window.Preselect(session_); });
    }

private:
    static QStringList Lines(const TStringMemo& memo) {
        QStringList lines;
        for (const std::string& line : memo.Lines()) lines << QString::fromStdString(line);
        return lines;
    }

    template <class Command>
    TCoreOutcome Run(const TForm1& form, Command command) {
        TMemoryWindow window(UserDecimalSeparator());
        window.SelectModel(form.Model());
        window.ShowMaterial(form.MaterialBox()->currentIndex(), form.MaterialBox()->currentText().toStdString());
        for (const auto& info : kInputFields)
            window.SetFieldText(info.field, form.InputEdit(info.field)->text().toStdString());
        TCoreOutcome outcome;
        try {
            command(window);
            outcome.succeeded = true;
        } catch (const ECalculationError& error) {
            outcome.errorBoxText = QString::fromStdString(ErrorBoxText(error.Message()));
        } catch (const std::exception& error) {
            outcome.errorBoxText = QString::fromStdString(ErrorBoxText(error.what()));
        }
        outcome.memo1 = Lines(window.Report());
        outcome.memo2 = Lines(window.Preselection());
        outcome.memo3 = Lines(window.Conclusion());
        return outcome;
    }

    TDesignSession session_;
};

}  // namespace zantrel::ui::test
