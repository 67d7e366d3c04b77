#pragma once

#include <string>
#include <string_view>

/// The running game's key-value settings store: everything the player has earned lives here.
///
/// A key holds one integer, real or text; reading it as another kind answers the fallback. Reads come
/// from memory and are cheap enough for every frame. Changes reach the disk together, at `Save` or at
/// the end of the frame that made them.
namespace ink::Prefs {

int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0.0f);
std::string GetString(std::string_view key, std::string_view fallback = {});

void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string_view value);

bool HasKey(std::string_view key);
void DeleteKey(std::string_view key);
void DeleteAll();

/// Writes every change so far, all or nothing. On failure it logs an error and keeps the changes for
/// the next flush.
void Save();

/// Keeps the text of a record that could not be read under `key` + ".damaged" and logs an error with
/// `reason`, so that the caller can go on with a fresh record without destroying the evidence.
void SetAsideDamaged(std::string_view key, std::string_view reason);

}  // namespace ink::Prefs
