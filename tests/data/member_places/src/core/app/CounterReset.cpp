/*
 * Gives Counter::reset() an empty body, so calling it changes nothing.
 */
#include "core/base/Counter.h"

void Counter::reset() { }
