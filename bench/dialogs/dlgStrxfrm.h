// SPDX-License-Identifier: MIT
// The transform dialog: strxfrm and wcsxfrm.
#pragma once

#include "../FunctionDialog.h"

class dlgStrxfrm : public FunctionDialog {
    Q_OBJECT
public:
    explicit dlgStrxfrm(QWidget *owner);
    void ClearFields() override;

    // Filled by LoadSteps with the collate locale; ClearFields leaves it alone, since it does not
    // depend on the input.
    QLineEdit *txtCurrLocale;
    QLineEdit *txtSrc;
    QLineEdit *txtDest;
    QLineEdit *txtCount;

private:
    void LoadSteps() override;
    uint32_t Transform(QString &d, QString &s, uint32_t count);
    void btnExecute_Click() override;
};
