/*
 * Opens shared libraries by name at run time and binds their functions to typed pointers, checking
 * that a failed open or bind returns null or false and names the missing library or function in
 * the error text.
 */
#include <gtest/gtest.h>

#include "engine/core/SharedLibrary.h"

namespace {

TEST(SharedLibraryTest, BindsFunctionsAndNamesWhatIsMissing) {
    std::string error;
    EXPECT_EQ(eng::SharedLibrary::Open("libno-such-library.so.0", error), nullptr);
    EXPECT_NE(error.find("libno-such-library.so.0"), std::string::npos) << error;

    auto libm = eng::SharedLibrary::Open("libm.so.6", error);
    ASSERT_NE(libm, nullptr) << error;
    double (*cosine)(double) = nullptr;
    ASSERT_TRUE(libm->Bind(cosine, "cos", error));
    EXPECT_DOUBLE_EQ(cosine(0.0), 1.0);
    void (*none)() = nullptr;
    EXPECT_FALSE(libm->Bind(none, "no_such_function", error));
    EXPECT_EQ(none, nullptr);
    EXPECT_NE(error.find("no_such_function"), std::string::npos) << error;
}

}  // namespace
