// SPDX-License-Identifier: MIT
// The frame of the two compare dialogs: two strings, the verdict, the four
// functions each serves and the description completed for the chosen one.
#pragma once

#include "../FunctionDialog.h"

#include <cstdint>

// How a comparison came out, for the sign of an export's result: the two
// boxes' labels, each up to its colon, around "<", "=" or ">".
QString Verdict(int32_t r, const QLabel *first, const QLabel *second);

class CompareDialog : public FunctionDialog {
    Q_OBJECT
public:
    QLineEdit *txtBuf1;
    QLineEdit *txtBuf2;
    QLineEdit *txtComp;

protected:
    // lead: the description's start; " regardless of case" follows for
    // FunctionIndex 3 and 4, " using locale-specific lexicographic order."
    // for 2 and 4, else a full stop.
    CompareDialog(QWidget *owner, const char *name, const QString &lead);

    // The verdict for the sign of an export's result into txtComp.
    void ShowVerdict(int32_t r);
};
