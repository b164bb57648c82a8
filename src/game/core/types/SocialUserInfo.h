#pragma once

#include <string>

namespace QSocial {

// A name cut for display: a name of len characters (UTF-16 units) or more keeps its first len - 3
// and ends in "..."; a shorter or empty one stays whole.
std::string GetNameDescription(const std::string& name, int len);

// The player's profile on a social platform, as a platform wrapper returns it; every field starts
// empty.
class UserInfo {
public:
    static constexpr int kNameLength = 15;

    const std::string& id() const { return _id; }
    // The display form of the name, cut at 15 characters.
    std::string name() const { return GetNameDescription(_name, kNameLength); }
    const std::string& originalName() const { return _name; }
    std::string GetLimitedLengthName(int len) const { return GetNameDescription(_name, len); }
    const std::string& link() const { return _link; }
    const std::string& gender() const { return _gender; }
    const std::string& locale() const { return _locale; }
    const std::string& email() const { return _email; }
    const std::string& picture() const { return _picture; }

    // Setters take a text; a missing value (a null pointer) leaves the field as it was.
    void set_id(const char* value) { Set(_id, value); }
    void set_name(std::string value) { _name = std::move(value); }
    void set_link(const char* value) { Set(_link, value); }
    void set_gender(const char* value) { Set(_gender, value); }
    void set_locale(const char* value) { Set(_locale, value); }
    void set_email(const char* value) { Set(_email, value); }
    void set_picture(const char* value) { Set(_picture, value); }

private:
    static void Set(std::string& field, const char* value) {
        if (value) field = value;
    }

    std::string _id, _name, _link, _gender, _locale, _email, _picture;
};

}  // namespace QSocial
