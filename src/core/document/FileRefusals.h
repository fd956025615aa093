#pragma once

#include <QString>

class FileFailure;
class QObject;

// What the program does with a write the machine refused: the user is told
// which file and why, and may well have another place where the machine lets
// it be written.
namespace FileRefusals {

// The refusal's alert, on window when given, with "Choose Another Place..."
// and Cancel: true when the user chose to pick another place.
bool offerAnotherPlace(const FileFailure &refused, QObject *window);

// The folder a dialog for another place starts in: the one near names, when
// it is still there; empty (the dialog's own choice) when it is gone.
QString folderNear(const QString &near);

} // namespace FileRefusals
