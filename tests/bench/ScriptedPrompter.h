// SPDX-License-Identifier: MIT
// Answers the bench's questions from a script and records everything asked
// or told, so tests never block in a message box.
#pragma once

#include "Prompter.h"

#include <QStringList>

class ScriptedPrompter final : public Prompter {
public:
    ScriptedPrompter() { SetPrompter(this); }
    ~ScriptedPrompter() override { SetPrompter(nullptr); }

    // Answers for the next questions, in order; an unscripted question gets Yes.
    QList<bool> answers;
    // "title: text" of every question and message, in order.
    QStringList asked;
    QStringList told;

    bool Ask(QWidget *, const QString &title, const QString &text) override
    {
        asked << title + QStringLiteral(": ") + text;
        return answers.isEmpty() ? true : answers.takeFirst();
    }
    void Tell(QWidget *, const QString &title, const QString &text, Icon) override
    {
        told << title + QStringLiteral(": ") + text;
    }
};
