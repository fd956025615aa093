/*
 * Records each reported failure's operation and severity at matching list indexes.
 */
#include "ExceptionRecorder.h"

// Declared before m_handler, both lists outlive it.
ExceptionRecorder::ExceptionRecorder()
    : m_handler([this](const QString &operation, const QString &, const QString &, int severity) {
          operations.append(operation);
          severities.append(severity);
      })
{
}

ExceptionRecorder::~ExceptionRecorder() = default;
