#pragma once

#include "core/app/Program.h"
