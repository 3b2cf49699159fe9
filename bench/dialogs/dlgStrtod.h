// SPDX-License-Identifier: MIT
// The floating-point conversion dialog: strtod and wcstod.
#pragma once

#include "../FunctionDialog.h"

class dlgStrtod : public FunctionDialog {
    Q_OBJECT
public:
    explicit dlgStrtod(QWidget *owner);

    QLineEdit *txtBuffer;
    QLineEdit *txtTail;
    QLineEdit *txtResult;

private:
    void btnExecute_Click() override;
};

// A double as it is usually typed, whatever the locale: the shortest digits
// that read back to it, a full stop as decimal point, no blank; plain digits
// from 1e-5 up to 1e15, an exponent ("1e+300", "1.5e-07") outside.
QString DoubleText(double value);
