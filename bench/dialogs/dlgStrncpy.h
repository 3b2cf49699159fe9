// SPDX-License-Identifier: MIT
// The counted copy dialog: strncpy and wcsncpy.
#pragma once

#include "../FunctionDialog.h"

class dlgStrncpy : public FunctionDialog {
    Q_OBJECT
public:
    explicit dlgStrncpy(wndMain &main);
    void ClearFields() override;

    QLineEdit *txtSrc;
    QLineEdit *txtDest;
    QLineEdit *txtCount;

private:
    void btnExecute_Click() override;
};
