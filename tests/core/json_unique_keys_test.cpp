/*
 * Tests ParseJsonWithUniqueKeys against nlohmann::json::parse. For well-formed documents both give
 * equal values. For malformed text it raises the library's exception with the library's own
 * message. A key given twice in one object raises EDuplicateJsonKey, which carries that key and
 * the key that holds the object.
 */
#include "json_unique_keys.h"

#include <string>

#include <gtest/gtest.h>

namespace zantrel {
namespace {

TEST(UniqueKeys, ReadsWhatTheLibraryReads) {
    const char* documents[] = {
        R"({"separator":",","commands":[{"command":"calculate","fields":{"f":"85.5","L":"3.3"}},[],{}]})",
        R"([1,-2,3.5e2,18446744073709551615,true,false,null,"\u5f3a",{"a":{"a":{"a":[]}}}])",
        R"({"a":1,"b":{"a":2},"c":[{"a":3},{"a":4}]})",
        R"("just a string")",
        "  42  ",
    };
    for (const char* text : documents) EXPECT_EQ(ParseJsonWithUniqueKeys(text), nlohmann::json::parse(text)) << text;

    const char* malformed[] = {R"({"a":1,})", R"([1 2])", "1e400", R"({"a":1} x)", "", R"({"a")"};
    for (const char* text : malformed) {
        std::string expected;
        try {
            // The library's message is collected first for each malformed text, and the assertion
            // below makes sure that the library really refuses each one.
            [[maybe_unused]] const nlohmann::json parsed = nlohmann::json::parse(text);
        } catch (const nlohmann::json::exception& e) {
            expected = e.what();
        }
        ASSERT_FALSE(expected.empty()) << text;
        try {
            (void)ParseJsonWithUniqueKeys(text);
            ADD_FAILURE() << "read: " << text;
        } catch (const nlohmann::json::exception& e) {
            EXPECT_EQ(e.what(), expected);
        }
    }
}

TEST(UniqueKeys, RefusesAKeyGivenTwiceInOneObject) {
    struct TCase {
        const char* text;
        std::string key, parent;  // the parent: the key of the object that holds the key twice
    };
    // The parent is empty both for the top-level object and for an object that sits inside an
    // array. The last case shows this: the object under "y" is an array element, so "y" does not
    // count. Only a key whose value is the object itself is named.
    const TCase cases[] = {
        {R"({"a":1,"a":2})", "a", ""},
        {R"({"commands":[{"command":"calculate","fields":{"f":"1","L":"2","f":"3"}}]})", "f", "fields"},
        {R"([{"x":1},{"y":{"z":1,"z":{}}}])", "z", "y"},
        {R"({"y":[{"z":1,"z":2}]})", "z", ""},
    };
    for (const auto& [text, key, parent] : cases) {
        try {
            (void)ParseJsonWithUniqueKeys(text);
            ADD_FAILURE() << "read: " << text;
        } catch (const EDuplicateJsonKey& e) {
            EXPECT_EQ(e.what(), "the key \"" + std::string(key) + "\" is given twice in one object");
            EXPECT_EQ(e.Key(), key);
            EXPECT_EQ(e.Parent(), parent);
        }
    }
}

}  // namespace
}  // namespace zantrel
