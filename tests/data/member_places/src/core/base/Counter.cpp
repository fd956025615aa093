/*
 * Gives Counter::add() an empty body, so calling it changes nothing.
 */
#include "core/base/Counter.h"

void Counter::add() { }
