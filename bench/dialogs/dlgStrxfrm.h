// SPDX-License-Identifier: MIT
// The transform dialog: strxfrm and wcsxfrm.
#pragma once

#include "../FunctionDialog.h"

class dlgStrxfrm : public FunctionDialog {
    Q_OBJECT
public:
    explicit dlgStrxfrm(wndMain &main);
    void ClearFields() override;

    QLineEdit *txtCurrLocale;
    QLineEdit *txtSrc;
    QLineEdit *txtDest;
    QLineEdit *txtCount;

private:
    void LoadSteps() override;
    void btnExecute_Click() override;
};
