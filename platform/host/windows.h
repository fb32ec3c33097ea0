#pragma once
#include "platform/platform_types.h"
