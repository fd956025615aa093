#pragma once

#include "core/base/Helper.h"
