#pragma once

#include <optional>
#include <string>

#include "host/storage/format_error.h"
#include "persistence/constant_id.h"
#include "persistence/remember_data.h"
#include "persistence/serializer.h"

namespace PW {

enum class PW_OnOff { On, Off };

/// The base of the components that make a part of their object's state last.
class Remember : public ConstantID {
public:
    static void Describe(host::Type<Remember>& type);

    bool savePrevented = false;  ///< The record is still written, but is not applied on return.

    bool SavePrevented() const { return savePrevented; }
    void SetSavePrevented(bool prevented) { savePrevented = prevented; }
    /// Whether a record has been applied, which a start state must then not undo.
    bool LoadedData() const { return loadedData; }

protected:
    /// After the object's other components, so that a start state finds them ready.
    int ExecutionOrder() const override { return 100; }
    void ReportDamagedRecord(const host::FormatError& error) const;

    bool loadedData = false;
};

/// A `Remember` whose state is one kind of record.
template <std::derived_from<RememberData> Data>
class RememberAs : public Remember {
public:
    std::string SaveData() override {
        Data data;
        data.objectID = constantID;
        data.savePrevented = savePrevented;
        Fill(data);
        return Serializer::SaveScriptData(data);
    }

    void LoadData(const std::string& stringData) override {
        if (stringData.empty()) loadedData = false;
        const auto data = Decode(stringData);
        if (!data) return;
        savePrevented = data->savePrevented;
        if (savePrevented) return;
        Apply(*data);
        loadedData = true;
    }

protected:
    virtual void Fill(Data& data) = 0;
    virtual void Apply(const Data& data) = 0;

private:
    std::optional<Data> Decode(const std::string& stringData) const {
        try {
            return Serializer::LoadScriptDataIfOfType<Data>(stringData);
        } catch (const host::FormatError& error) {
            ReportDamagedRecord(error);
            return std::nullopt;
        }
    }
};

}  // namespace PW
