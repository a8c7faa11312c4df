// The save files' text form against fixtures made by independent tools (see fixtures/make_fixtures.sh):
// openssl's command line, Python's cryptography and Python's gzip.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "game/persistence/encryption_helper.h"
#include "game/persistence/save_file_error.h"
#include "game/persistence/serializable_dictionary.h"
#include "game/persistence/string_compressor.h"
#include "platform/crypto.h"

namespace {

using game::EncryptionHelper;
using game::SaveFileError;
using game::StringCompressor;

// The folder comes in as a macro that the build has to define.
std::string Fixture(const std::string& name) {
    std::ifstream in(std::string(CARMERGE_SAVE_FIXTURES) + "/" + name, std::ios::binary);
    // EXPECT and not ASSERT, because the fatal macros work only in functions that return void. The
    // test goes on with an empty string but is already marked as failed.
    EXPECT_TRUE(in) << "missing fixture " << name;
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

const EncryptionHelper::Key& FixtureKey() {
    // Derived once, on first use, and shared by the tests. The password and the salt must be the
    // ones the fixtures were made with; changing either means making the encrypted fixtures again.
    static const EncryptionHelper::Key key = EncryptionHelper::Key::Derive(
        "fixture password: printable ASCII only, 63 of them, not a game!",
        std::string("\x01\x02\x03\x04\x05\x06\x07\x08\x09\x0a\x0b\x0c\x0d", 13));
    return key;
}

TEST(SaveFormatTest, EncryptionIsByteIdenticalToOpensslAndPythonCryptography) {
    const std::string clear = Fixture("clear.txt");
    // Checked first, so that a mismatch further down points at the helper and not at tools that
    // disagree with each other.
    ASSERT_EQ(Fixture("encrypted_by_openssl.txt"), Fixture("encrypted_by_python.txt"));
    // Comparing bytes is possible only because encryption adds nothing random: the same text and
    // key give the same output.
    EXPECT_EQ(EncryptionHelper::Encrypt(clear, FixtureKey()), Fixture("encrypted_by_openssl.txt"));
    EXPECT_EQ(EncryptionHelper::Decrypt(Fixture("encrypted_by_openssl.txt"), FixtureKey()), clear);
}

TEST(SaveFormatTest, ATextWhosePlusSignsBecameSpacesStillDecrypts) {
    std::string mangled = Fixture("encrypted_by_openssl.txt");
    // Without a plus sign the loop would change nothing and the test would pass without showing
    // the repair.
    ASSERT_NE(mangled.find('+'), std::string::npos) << "the fixture must hold a plus sign to show the repair";
    for (char& c : mangled) c = c == '+' ? ' ' : c;
    EXPECT_EQ(EncryptionHelper::Decrypt(mangled, FixtureKey()), Fixture("clear.txt"));
    // White space is not all alike: a space has to be read as a plus sign, while a trailing line
    // break has to be dropped.
    EXPECT_EQ(EncryptionHelper::Decrypt(Fixture("encrypted_by_openssl.txt") + "\r\n", FixtureKey()),
              Fixture("clear.txt"))
        << "a line break an editor added";
}

TEST(SaveFormatTest, TextsThatDoNotDecryptAreRefused) {
    const std::string good = Fixture("encrypted_by_openssl.txt");
    // Nothing at all, plain JSON, Base64 of a single byte ("Zg==" is "f"), a text short of its
    // last group, and a character outside the alphabet. The third and fourth decode as Base64 and
    // must be caught by the block length.
    for (const std::string& text : {std::string(), std::string("{\"carsPurchased\": 1}"), std::string("Zg=="),
                                    good.substr(0, good.size() - 4), std::string("not*base64")}) {
        EXPECT_THROW(EncryptionHelper::Decrypt(text, FixtureKey()), SaveFileError) << text;
    }
    // The text is intact here, so the key alone is the reason for the refusal.
    EXPECT_THROW(EncryptionHelper::Decrypt(good), SaveFileError) << "the build's key is not the fixtures'";
}

TEST(SaveFormatTest, TheBuildsKeyReadsWhatItWrote) {
    const std::string clear = Fixture("clear.txt");
    const std::string encrypted = EncryptionHelper::Encrypt(clear);
    // The same text under both keys: equal outputs would mean that the default key is the
    // fixtures' key.
    EXPECT_NE(encrypted, EncryptionHelper::Encrypt(clear, FixtureKey()));
    EXPECT_EQ(EncryptionHelper::Decrypt(encrypted), clear);
}

TEST(SaveFormatTest, CompressingAbcGivesItsLengthThenAGzipStream) {
    const std::string packed = StringCompressor::CompressString("abc");
    const auto block = platform::Base64Decode(packed);
    ASSERT_TRUE(block);
    // Four bytes of length plus the least a gzip stream can have, a 10-byte header and an 8-byte
    // trailer. It is fatal because the substr calls below need those bytes.
    ASSERT_GE(block->size(), 4u + 18u);
    // The length is stored with its lowest byte first, so 3 is 03 00 00 00. The explicit 4 is
    // needed: without it the string would end at the first zero byte.
    EXPECT_EQ(block->substr(0, 4), std::string("\x03\x00\x00\x00", 4));
    // The two bytes every gzip stream begins with. The rest is not compared, since compressors may
    // pack the same text differently.
    EXPECT_EQ(block->substr(4, 2), "\x1f\x8b");
    EXPECT_EQ(StringCompressor::DecompressString(packed), "abc");
    EXPECT_EQ(StringCompressor::DecompressString(Fixture("abc_compressed_by_python.txt")), "abc");
    EXPECT_EQ(StringCompressor::DecompressString(Fixture("compressed_by_python.txt")), Fixture("clear.txt"));
}

TEST(SaveFormatTest, TheWholeChainOfTheToolsUnpacks) {
    // Unpacking undoes the steps in reverse: decrypt first, then decompress. What Decrypt returns
    // is itself Base64 text, so a packed save is encoded twice.
    EXPECT_EQ(StringCompressor::DecompressString(
                  EncryptionHelper::Decrypt(Fixture("packed_and_encrypted_by_tools.txt"), FixtureKey())),
              Fixture("clear.txt"));
}

TEST(SaveFormatTest, PackedTextsThatLieAboutTheirLengthAreRefused) {
    const auto block = platform::Base64Decode(StringCompressor::CompressString("abc"));
    ASSERT_TRUE(block);
    // Leaves the gzip stream whole, so that the false length in front of it is all that is wrong.
    const std::string gzip = block->substr(4);
    const auto withLength = [&](std::string prefix) { return platform::Base64Encode(prefix + gzip); };
    // Read as a signed number, lowest byte first, ff ff ff ff is -1 and 00 00 00 7f is
    // 2,130,706,432. The next two rows miss the true length of 3 by one on either side, and "ab"
    // is too short to hold the four bytes.
    const struct {
        const char* what;
        std::string text;
        const char* reason;
    } cases[] = {
        {"negative", withLength(std::string("\xff\xff\xff\xff", 4)), "negative"},
        {"beyond any save", withLength(std::string("\x00\x00\x00\x7f", 4)), "more than a save can be"},
        {"one short", withLength(std::string("\x02\x00\x00\x00", 4)), "cannot be unpacked"},
        {"one over", withLength(std::string("\x04\x00\x00\x00", 4)), "cannot be unpacked"},
        {"no length", platform::Base64Encode("ab"), "no length"},
        {"not Base64", "%%%%", "not Base64"},
    };
    for (const auto& c : cases) {
        try {
            StringCompressor::DecompressString(c.text);
            ADD_FAILURE() << "accepted: " << c.what;
        } catch (const SaveFileError& error) {
            // Caught by hand because EXPECT_THROW would not look at the message, and the reason is
            // what tells these rows apart.
            EXPECT_NE(std::string(error.what()).find(c.reason), std::string::npos)
                << c.what << ": " << error.what();
        }
    }
}

using Dictionary = game::SerializableDictionary<std::string, int>;

TEST(SerializableDictionaryTest, TravelsAsTwoListsInTheOrderOfAdding) {
    Dictionary dictionary;
    dictionary.Add("Main", 1);
    dictionary.Add("A2_Main", 2);
    // Indexing with a new key adds it at the end, just as Add does.
    dictionary["Beach"] = 3;
    const nlohmann::ordered_json json = dictionary;
    EXPECT_EQ(json.dump(), R"({"keys":["Main","A2_Main","Beach"],"values":[1,2,3]})");
    const auto read = json.get<Dictionary>();
    ASSERT_EQ(read.Count(), 3u);
    EXPECT_EQ(*read.Find("A2_Main"), 2);
    // "A2_Main" would come first in a sorted map, so this shows that the order of adding survives
    // the trip.
    EXPECT_EQ(read.begin()->first, "Main");
    // Add refuses a key that is already there and does not replace its value.
    EXPECT_THROW(dictionary.Add("Main", 4), std::invalid_argument);
}

TEST(SerializableDictionaryTest, ListsOfDifferentLengthsOrARepeatedKeyAreAnError) {
    try {
        nlohmann::ordered_json::parse(R"({"keys":["a","b","c"],"values":[1,2]})").get<Dictionary>();
        ADD_FAILURE() << "accepted";
    } catch (const SaveFileError& error) {
        // Compares the whole message, including the counts 3 and 2 taken from the two lists.
        EXPECT_STREQ(
            error.what(),
            "there are 3 keys and 2 values after deserialization. Make sure that both key and value types "
            "are serializable.");
    }
    // The lists are equally long here, so only the repeated key can be the cause.
    EXPECT_THROW(nlohmann::ordered_json::parse(R"({"keys":["a","a"],"values":[1,2]})").get<Dictionary>(),
                 SaveFileError);
    // Missing lists are not an error: an empty object reads as an empty dictionary.
    EXPECT_EQ(nlohmann::ordered_json::parse("{}").get<Dictionary>().Count(), 0u);
}

}  // namespace
