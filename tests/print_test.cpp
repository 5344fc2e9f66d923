#include "console/print.h"

#include <gtest/gtest.h>
