#include "internal/verilog/patch.h"

#include <gtest/gtest.h>
