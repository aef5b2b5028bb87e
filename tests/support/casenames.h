#pragma once
// Readable names for the cases of parameterized tests. A case struct carries its description
// in a member `name` and gets a PrintTo beside it that prints that name:
//
//   struct Case { const char* name; ... };
//   void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }
//   INSTANTIATE_TEST_SUITE_P(Table, Suite, ::testing::Values(...), kv::test::CaseName());
//
// so that the test list and a failure say "Table/Suite.Does/paid_exactly" rather than a dump
// of the struct's bytes.
#include <string>
#include <string_view>

namespace kv::test {

// The description as a test name: ASCII letters and digits kept, every run of other
// characters one '_', none at either end ("return, paid out (cash)" -> "return_paid_out_cash").
std::string testNameOf(std::string_view description);

// The name generator of INSTANTIATE_TEST_SUITE_P for cases with a member `name`.
struct CaseName {
  template <class Info>
  std::string operator()(const Info& info) const {
    return testNameOf(info.param.name);
  }
};

}  // namespace kv::test
