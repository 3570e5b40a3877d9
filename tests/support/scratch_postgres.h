#pragma once

#include <optional>
#include <string>

namespace testing_support {

/// A database of its own on the PostgreSQL server that RINGCRAFT_TEST_POSTGRES names ("postgresql://..."), dropped
/// when the test ends, so that tests can run side by side. Without that variable there is none.
class ScratchPostgres {
public:
    /// Nothing when no server was named.
    static std::optional<std::string> ServerAddress();

    ScratchPostgres();
    ScratchPostgres(const ScratchPostgres&) = delete;
    ~ScratchPostgres();

    /// "postgresql://.../NAME".
    const std::string& Address() const { return address; }

private:
    std::string name;
    std::string address;
};

}  // namespace testing_support

using testing_support::ScratchPostgres;
