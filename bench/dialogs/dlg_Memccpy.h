// SPDX-License-Identifier: MIT
// The copy-up-to-a-byte dialog: _memccpy.
#pragma once

#include "CharCodeDialog.h"

class dlg_Memccpy : public CharCodeDialog {
    Q_OBJECT
public:
    explicit dlg_Memccpy(wndMain &main);
    void ClearFields() override;

    QLineEdit *txtSrc;
    QLineEdit *txtDest;
    QLineEdit *txtCount;

private:
    void btnExecute_Click() override;
};
