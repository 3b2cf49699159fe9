// The frame of the two compare dialogs: two strings, the verdict, the four
// functions each serves and the description rewritten for the chosen one.
#pragma once

#include "../FunctionDialog.h"

#include <cstdint>

class CompareDialog : public FunctionDialog {
    Q_OBJECT
public:
    void ClearFields() override;

    QLineEdit *txtBuf1;
    QLineEdit *txtBuf2;
    QLineEdit *txtComp;

protected:
    // info: the lead, " regardless of case" and " using locale-specific
    // lexicographic order." joined by "@".
    CompareDialog(wndMain &main, const char *name, const QString &info);

    // The description for FunctionIndex: the case piece for 3 and 4, the
    // locale piece for 2 and 4, else a full stop.
    void LoadSteps() override;
    // The verdict for the sign of an export's result, from the two labels.
    void ShowVerdict(int32_t r);
};
