/*
 * Checks that saves and options pass through the binary, XML and JSON forms unharmed, and that
 * damaged input is refused. Fixture streams from another writer are decoded and compared field by
 * field, then written again and compared in the parts a reader depends on. Other tests write a
 * record, read it back and write it once more, expecting the same text. The last group damages
 * valid streams with seeded random changes or builds oversized ones by hand, and accepts just two
 * outcomes, a successful read or a `FormatError`.
 */
#include <random>

#include "characters/char.h"
#include "host/storage/binary_form.h"
#include "host/storage/files.h"
#include "host/storage/format_error.h"
#include "host/text/base64.h"
#include "persistence/file_format_handler.h"
#include "persistence/options_data.h"
#include "persistence/remember_hotspot.h"
#include "persistence/save_data.h"
#include "persistence/serializer.h"
#include "persistence/single_level_data.h"
#include "persistence/visibility_data.h"
#include "support/world_test.h"

namespace {

using PW::FileFormatHandler_Binary;
using PW::OptionsData;
using PW::SingleLevelData;

/// Streams written by a serialiser that shares no code with ours.
class RecordStreams : public support::WorldTest {
protected:
    // Uses `EXPECT_` because an `ASSERT_` cannot return from a function with a result; a missing
    // fixture is reported and gives an empty text. Trailing white space, such as the file's last
    // line break, is cut off so that it does not reach the Base64 decoder. The cast to unsigned
    // char matters because `isspace` is undefined for negative values.
    static std::string Stream(std::string_view name) {
        const auto text = host::Files::Read(SourceFolder() / "tests/fixtures/save_streams" / name);
        EXPECT_TRUE(text) << name;
        auto trimmed = text.value_or("");
        while (!trimmed.empty() && std::isspace(static_cast<unsigned char>(trimmed.back()))) trimmed.pop_back();
        return trimmed;
    }

    FileFormatHandler_Binary binary;
};

TEST_F(RecordStreams, ReadsAnotherWritersOptions) {
    const auto options = binary.DeserializeObject<OptionsData>(Stream("options.b64"));
    EXPECT_EQ(options.language, 2);
    EXPECT_EQ(options.voiceLanguage, 1);
    EXPECT_TRUE(options.showSubtitles);
    EXPECT_EQ(options.sfxVolume, 0.25f);
    EXPECT_EQ(options.musicVolume, 0.5f);
    EXPECT_EQ(options.speechVolume, 1.f);
    EXPECT_EQ(options.linkedVariables, "");
    // A text of 200 bytes is too long for a length of one byte, which holds seven bits and so ends
    // at 127; this checks that a length of two bytes is read.
    EXPECT_EQ(options.saveFileNames, std::string(200, 'x'));
    EXPECT_EQ(options.lastSaveID, -1);
    EXPECT_EQ(options.previousSaveIDs, "");
    // Four bytes in UTF-8 for three characters, so a reader that counted characters would lose its
    // place before the ID.
    EXPECT_EQ(options.label, "Zoë");
    EXPECT_EQ(options.ID, 3);
}

TEST_F(RecordStreams, ReadsAnotherWritersScenes) {
    const auto scenes = binary.DeserializeAllRoomData(Stream("scenes.b64"));
    ASSERT_EQ(scenes.size(), 2u);

    const SingleLevelData& quay = scenes[0];
    EXPECT_EQ(quay.sceneNumber, 1);
    EXPECT_EQ(quay.sceneName, "Quay");
    EXPECT_EQ(quay.navMesh, 11);
    EXPECT_EQ(quay.playerStart, 12);
    EXPECT_EQ(quay.localVariablesData, "0:1|1:7");
    // A stored list can have spare capacity behind its items, so the count has to come from the
    // list's size and not from its array.
    ASSERT_EQ(quay.allScriptData.size(), 2u);
    EXPECT_EQ(quay.allScriptData[0].objectID, 40);
    EXPECT_EQ(quay.allScriptData[1].objectID, -41);
    // Both records hold the same text, which a writer may store once and refer to the second time;
    // the reference must resolve to the full text.
    EXPECT_EQ(quay.allScriptData[0].data, "same");
    EXPECT_EQ(quay.allScriptData[1].data, "same");
    ASSERT_EQ(quay.allTransformData.size(), 1u);
    const auto& transform = quay.allTransformData[0];
    EXPECT_EQ(transform.objectID, 42);
    EXPECT_EQ(transform.LocX, 1.5f);
    EXPECT_EQ(transform.LocY, -2.f);
    EXPECT_EQ(transform.RotZ, 90.f);
    EXPECT_EQ(transform.ScaleX, 1.f);
    EXPECT_TRUE(transform.bringBack);
    EXPECT_EQ(transform.heldHand, PW::Hand::Right);
    EXPECT_EQ(transform.parentPlayerID, -1);

    EXPECT_EQ(scenes[1].sceneNumber, 2);
    EXPECT_EQ(scenes[1].sceneName, "Cellar");
    EXPECT_TRUE(scenes[1].allScriptData.empty());
    EXPECT_TRUE(scenes[1].allTransformData.empty());
}

// Readers of this format match records by these names and layouts. Ours may differ from the other
// writer's in the order of a derived record's members, in a list's spare capacity, in repeated texts
// and in writing an empty text where it wrote null, none of which a reader depends on.
TEST_F(RecordStreams, WritesWhatAnotherWritersReaderExpects) {
    const auto options = Stream("options.b64");
    const auto ourOptions =
        host::DecodeBase64(binary.SerializeObject(binary.DeserializeObject<OptionsData>(options))).value_or("");
    const auto theirOptions = host::DecodeBase64(options).value_or("");
    // The four ff bytes are the -1 of `lastSaveID`. The 0a after them is part of the search
    // because the stream's header also holds a -1, followed by another byte, and would be found
    // first.
    const auto lastSaveID = theirOptions.find("\xff\xff\xff\xff\x0a");
    ASSERT_NE(lastSaveID, std::string::npos);
    // Stops after the four bytes of the -1, since from the next member on the writers may differ
    // over null and empty texts.
    EXPECT_EQ(ourOptions.substr(0, lastSaveID + 4), theirOptions.substr(0, lastSaveID + 4));

    const auto scenes = binary.DeserializeAllRoomData(Stream("scenes.b64"));
    const auto ours = host::DecodeBase64(binary.SerializeAllRoomData(scenes)).value_or("");
    // Looks for names anywhere in the stream, as the order of records may differ. Some are
    // searched with their length byte, such as 0x14 for the 20 characters of
    // `PW.SingleLevelData[]`, so a wrong length fails too. The three list members stand in one
    // piece, which also fixes their order.
    for (std::string_view name :
         {"Game, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null",
          "System.Collections.Generic.List`1[[PW.SingleLevelData, Game, Version=0.0.0.0, Culture=neutral, "
          "PublicKeyToken=null]]",
          "System.Collections.Generic.List`1[[PW.TransformData, Game, Version=0.0.0.0, Culture=neutral, "
          "PublicKeyToken=null]]",
          "\x14PW.SingleLevelData[]", "\x06_items\x05_size\x08_version", "\x07PW.Hand", "\x07value__"}) {
        EXPECT_NE(ours.find(name), std::string::npos) << name;
    }
    // Once written by us, a stream must be stable: reading it and writing it again gives the same
    // bytes.
    EXPECT_EQ(binary.SerializeAllRoomData(binary.DeserializeAllRoomData(binary.SerializeAllRoomData(scenes))),
              binary.SerializeAllRoomData(scenes));
}

TEST_F(RecordStreams, EveryFormKeepsAWholeSave) {
    PW::SaveData saveData;
    saveData.mainData.currentPlayerID = 2;
    // Has the separators of the variables' own format, which the forms must carry as plain text.
    saveData.mainData.runtimeVariablesData = "1:a*PIPE*b:-1|2:0.5";
    // The second record has empty data, to show that an empty text does not make its record
    // disappear.
    saveData.mainData.persistentScriptData = {{7, "Binary..."}, {8, ""}};
    saveData.playerData.resize(2);
    saveData.playerData[1].playerID = 2;
    saveData.playerData[1].playerLocX = -3.25f;
    // Angle brackets, an ampersand and quotes need escaping in XML or JSON, and the ë is not
    // ASCII.
    saveData.playerData[1].playerSpeechLabel = "<Zoë & \"Max\">";

    const FileFormatHandler_Binary binaryForm;
    const PW::FileFormatHandler_Xml xmlForm;
    const PW::FileFormatHandler_Json jsonForm;
    for (const PW::iFileFormatHandler* form :
         std::initializer_list<const PW::iFileFormatHandler*>{&binaryForm, &xmlForm, &jsonForm}) {
        const auto text = form->SerializeObject(saveData);
        const auto back = form->DeserializeObject<PW::SaveData>(text);
        // Compares whole saves without listing their fields. A field that a form never writes
        // would go unnoticed here, so the lines below look at some values directly.
        EXPECT_EQ(form->SerializeObject(back), text) << form->GetSaveMethod();
        ASSERT_EQ(back.playerData.size(), 2u) << form->GetSaveMethod();
        EXPECT_EQ(back.playerData[1].playerSpeechLabel, "<Zoë & \"Max\">") << form->GetSaveMethod();
        EXPECT_EQ(back.mainData.persistentScriptData.size(), 2u) << form->GetSaveMethod();
    }
}

TEST_F(RecordStreams, DecodingChecksTheRecordsType) {
    PW::HotspotData hotspot;
    hotspot.objectID = 5;
    hotspot.isOn = true;
    const auto text = PW::Serializer::SaveScriptData(hotspot);
    EXPECT_TRUE(text.starts_with("Binary"));
    EXPECT_TRUE(PW::Serializer::LoadScriptData<PW::HotspotData>(text));
    EXPECT_THROW(PW::Serializer::LoadScriptData<PW::VisibilityData>(text), host::WrongRecordType);
    // An empty list holds no record that could clash, so the refusal has to come from the type of
    // the list itself.
    EXPECT_THROW(binary.DeserializeObject<OptionsData>(binary.SerializeAllRoomData({})), host::WrongRecordType);
}

TEST_F(RecordStreams, AnXmlTextIsReadAsXmlWhateverTheConfiguredForm) {
    OptionsData options(4);
    // A bare `<` would open a tag, so the label survives just if it is escaped on writing and
    // restored on reading.
    options.label = "a<b";
    const auto xml = PW::FileFormatHandler_Xml().SerializeObject(options);
    // The handler puts no form's tag in front, so `DeserializeObject` has to recognise the text by
    // its own start.
    ASSERT_NE(xml.find("xml version"), std::string::npos);
    const auto back = PW::Serializer::DeserializeObject<OptionsData>(xml);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->label, "a<b");
    EXPECT_EQ(back->ID, 4);
}

/// Damaged and hostile streams: each must be read or refused with a `FormatError`, never trusted to
/// allocate what a length claims (that throws something else, or runs into the test's time limit).
/// The seed is fixed so that a failure can be replayed. It has no bound in seconds: on a busy machine,
/// under the sanitizers, the rounds take a good part of any bound that a sound reader would pass.
TEST_F(RecordStreams, DamagedStreamsAreRefusedNeverTrusted) {
    PW::SaveData saveData;
    saveData.playerData.resize(3);
    saveData.mainData.persistentScriptData = {{1, "x"}, {2, "y"}};
    const auto ours = *host::DecodeBase64(binary.SerializeObject(saveData));
    // The round number picks the original modulo 3 and the damage modulo 4. These share no factor,
    // so 6000 rounds give each of the 12 pairs 500 times.
    const std::vector<std::string> originals = {*host::DecodeBase64(Stream("options.b64")),
                                                *host::DecodeBase64(Stream("scenes.b64")), ours};

    std::mt19937 random(20261229);
    // Gives a number from 0 to bound - 1, since the distribution includes both ends. The bound
    // must not be 0: the subtraction would wrap round to the largest size.
    const auto pick = [&](std::size_t bound) {
        return std::uniform_int_distribution<std::size_t>(0, bound - 1)(random);
    };
    int refused = 0;
    for (int round = 0; round < 6000; ++round) {
        const auto& original = originals[round % originals.size()];
        std::string bytes = original;
        switch (round % 4) {
            // The new size is below the old one, so at least one byte is lost.
            case 0: bytes.resize(pick(bytes.size())); break;
            // Flips a single bit, so this byte is sure to change, unlike the random bytes of the
            // next case, which may equal the old ones.
            case 1: bytes[pick(bytes.size())] ^= static_cast<char>(1 << pick(8)); break;
            case 2:
                for (int n = 0; n < 4; ++n) bytes[pick(bytes.size())] = static_cast<char>(pick(256));
                break;
            case 3: {
                // A length or count made huge, or a piece repeated.
                const auto at = pick(bytes.size() - 4);
                if (round % 8 == 3) {
                    // Reads as 2147483647, the largest signed 32-bit number, in little-endian
                    // order. The explicit 4 gives the number of bytes to take.
                    bytes.replace(at, 4, "\xff\xff\xff\x7f", 4);
                } else {
                    // `substr` makes a copy, so inserting into the same string is sound. The piece
                    // may be empty, which leaves the stream as it was.
                    bytes.insert(at, bytes.substr(at, pick(bytes.size() - at)));
                }
                break;
            }
        }
        try {
            // Must follow the same modulo as the choice of the original, so that each stream is
            // read as the type it was written from.
            if (round % originals.size() == 0) {
                // The temporary options live until the end of the full expression, which covers
                // the call.
                host::ReadBinary(host::ValueTypeOf<OptionsData>(), std::make_unique<OptionsData>().get(), bytes);
            } else if (round % originals.size() == 1) {
                std::vector<SingleLevelData> scenes;
                host::ReadBinary(host::ValueTypeOf<std::vector<SingleLevelData>>(), &scenes, bytes);
            } else {
                PW::SaveData read;
                host::ReadBinary(host::ValueTypeOf<PW::SaveData>(), &read, bytes);
            }
        } catch (const host::FormatError&) {
            ++refused;
        }
    }
    // Not 6000, since a changed volume or letter still reads well. The 1500 cut streams cannot
    // reach this number alone, so other damage has to be noticed too.
    EXPECT_GT(refused, 3000);
}

TEST_F(RecordStreams, DamagedTextFormsAreRefusedNeverTrusted) {
    PW::SaveData saveData;
    saveData.playerData.resize(2);
    saveData.mainData.persistentScriptData = {{1, "x"}};
    const PW::FileFormatHandler_Xml xmlForm;
    const PW::FileFormatHandler_Json jsonForm;
    // Shared by both forms: JSON goes on where XML stopped, so a change to the XML rounds also
    // changes the texts that JSON gets.
    std::mt19937 random(4242);
    for (const PW::iFileFormatHandler* form :
         std::initializer_list<const PW::iFileFormatHandler*>{&xmlForm, &jsonForm}) {
        const auto original = form->SerializeObject(saveData);
        const auto pick = [&](std::size_t bound) {
            return std::uniform_int_distribution<std::size_t>(0, bound - 1)(random);
        };
        int refused = 0;
        for (int round = 0; round < 1500; ++round) {
            std::string text = original;
            const bool isCut = round % 3 == 0;
            if (isCut) text.resize(pick(text.size()));
            // Stays below 128, so the new character is ASCII.
            if (round % 3 == 1) text[pick(text.size())] = static_cast<char>(pick(128));
            // Repeats the tail of the text, from a random place to its end, somewhere inside it.
            if (round % 3 == 2) text.insert(pick(text.size()), text.substr(pick(text.size())));
            try {
                const auto read = form->DeserializeObject<PW::SaveData>(text);
                // What is taken is a whole save, which reads back as it was written.
                EXPECT_FALSE(isCut) << form->GetSaveMethod() << " took a text cut short: " << text;
                const auto written = form->SerializeObject(read);
                EXPECT_EQ(form->SerializeObject(form->DeserializeObject<PW::SaveData>(written)), written);
            } catch (const host::FormatError&) {
                ++refused;
            }
        }
        // A third of the 1500 rounds are cuts, and these 500 must all be refused; other damage may
        // add to them.
        EXPECT_GE(refused, 500) << form->GetSaveMethod();
    }
}

TEST_F(RecordStreams, HostileStreamsCannotExpandBeyondABound) {
    // A header, then one array that claims two billion items of nothing.
    std::string bytes("\x00\x01\x00\x00\x00\xff\xff\xff\xff\x01\x00\x00\x00\x00\x00\x00\x00", 17);
    // The lengths 15 and 6 are given because the bytes contain zeros, which would otherwise end
    // the text early. The huge count, 2147483647, stands both as the array's length and as the run
    // that fills it, so the two agree and the claim fits into a few bytes.
    bytes += std::string("\x07\x01\x00\x00\x00\x00\x01\x00\x00\x00\xff\xff\xff\x7f\x04", 15);
    bytes += std::string("\x0e\xff\xff\xff\x7f\x0b", 6);
    std::vector<SingleLevelData> scenes;
    EXPECT_THROW(host::ReadBinary(host::ValueTypeOf<std::vector<SingleLevelData>>(), &scenes, bytes),
                 host::FormatError);

    // A save in the XML form whose few bytes stand for a great many players, and a tree of nothing but tags.
    std::string players;
    // 50000 tags of 13 characters make 650000 bytes of text, but far more memory once each becomes
    // a full player record.
    for (int player = 0; player < 50000; ++player) players += "<PlayerData/>";
    const std::string xml = "<?xml version=\"1.0\"?><SaveData><playerData>" + players + "</playerData></SaveData>";
    EXPECT_THROW(PW::Serializer::DeserializeObject<PW::SaveData>(xml), host::FormatError);
    // Filled up to 2 MiB with tags of four characters, which makes over 500000 elements.
    std::string tags = "<?xml version=\"1.0\"?><SaveData><mainData>";
    while (tags.size() < (2u << 20)) tags += "<a/>";
    EXPECT_THROW(PW::Serializer::DeserializeObject<PW::SaveData>(tags + "</mainData></SaveData>"), host::FormatError);
    // Honest ones are read.
    const std::string few =
        "<?xml version=\"1.0\"?><SaveData><playerData>" + players.substr(0, 13 * 20) + "</playerData></SaveData>";
    EXPECT_EQ(PW::Serializer::DeserializeObject<PW::SaveData>(few).value().playerData.size(), 20u);

    // Texts that are not Base64, and empty ones.
    EXPECT_FALSE(PW::Serializer::DeserializeObject<PW::SaveData>(""));
    for (std::string_view text : {"Binary", "Binary!!!!", "BinaryAAEAAAD/////", "<?xml version=\"1.0\"?><x"}) {
        EXPECT_THROW(PW::Serializer::DeserializeObject<PW::SaveData>(text).value_or(PW::SaveData()), host::FormatError)
            << text;
    }
}

}  // namespace
