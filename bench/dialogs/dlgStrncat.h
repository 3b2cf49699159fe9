// SPDX-License-Identifier: MIT
// The counted append dialog: strncat and wcsncat.
#pragma once

#include "../FunctionDialog.h"

class dlgStrncat : public FunctionDialog {
    Q_OBJECT
public:
    explicit dlgStrncat(wndMain &main);
    void ClearFields() override;

    QLineEdit *txtSrc;
    QLineEdit *txtDest;
    QLineEdit *txtCount;

private:
    void btnExecute_Click() override;
};
