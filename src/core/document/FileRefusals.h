#pragma once

#include "core/platform/Prompter.h"

#include <QString>

#include <functional>

class FileFailure;
class QObject;

// What the program does with a write the machine refused: the user is told
// which file and why, and may well have another place where the machine lets
// it be written.
namespace FileRefusals {

// The refusal's alert, on window when given, with "Choose Another Place..."
// and Cancel: true when the user chose to pick another place.
bool offerAnotherPlace(const FileFailure &refused, QObject *window);

// Has write put the file at path; write throws FileFailure for what the
// machine refuses, and answers false when it gave up (having told the user
// why). Each refusal is told with another place offered; the place the user
// then chooses in the save dialog of request (given the refused file's name
// and folder and the reason) is written instead. The place written; empty
// when the user cancelled or write gave up.
QString writeOrAskAnotherPlace(const QString &path, QObject *window, FileRequest request,
                               const std::function<bool(const QString &place)> &write);

} // namespace FileRefusals
