// SPDX-License-Identifier: MIT
// The main window: the function catalogue, the two bench settings and the
// Help menu. Choosing a function opens its dialog modally.
#pragma once

#include "Module1.h"
#include "help/HelpViewer.h"

#include <QMainWindow>

class FunctionDialog;
class QAction;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QRadioButton;
class dlgAbout;

class wndMain : public QMainWindow {
    Q_OBJECT
public:
    wndMain();

    // Start-up: settings, the function list, then the first library call.
    void Load();
    void FillFunctionList();

    // Loads the dialog for the chosen name (placed, captioned, cleared, its
    // Executes recorded) but does not show it; nullptr when no dialog serves
    // the name.
    FunctionDialog *LoadFunctionDialog();
    dlgAbout *LoadAbout();

    // UseUnicode and PassAsPointers, which every function dialog is handed.
    Settings settings;
    QLabel *lblCFunction;
    QComboBox *cbxCFunction;
    QCheckBox *chkUCS;
    QGroupBox *frmArgs;
    QRadioButton *optLP;
    QRadioButton *optSBA;
    QListWidget *lbxMemFunction;
    QListWidget *lbxStrFunction;
    QListWidget *lbxWcsFunction;
    QAction *mnuHelpContents;
    QAction *mnuHowToUseHelp;
    QAction *mnuAbout;
    QAction *mnuExit;
    HelpComponent cdlHelp;

private:
    void BuildMenu();
    void BuildLayout(QWidget *client);
    void chkUCS_Click();
    void optLP_Click();
    void optSBA_Click();
    void cbxCFunction_Click();
    void mnuHelpContents_Click();
    void mnuHowToUseHelp_Click();
    void mnuAbout_Click();
    void mnuExit_Click();
    void closeEvent(QCloseEvent *event) override;  // Unload
};
