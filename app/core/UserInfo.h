/*
 * Carries one user's profile as plain data. Only ICONINDEX is a number, starting at 0; the other
 * fields are texts that start empty, so values such as HEIGHT_CM must be parsed before any
 * arithmetic.
 */
#pragma once
// The program's record of one user as trimmed texts.
#include <cstdint>
#include <string>

struct UserInfo {
  std::string GROUP_ID;
  std::string LOGIN_ID;
  std::string PASSWORD;
  std::string USER_ID;
  std::string FIRST_NAME;
  std::string MIDDLE_NAME;
  std::string LAST_NAME;
  std::string NICK_NAME;
  std::string COMMENT;
  std::int16_t ICONINDEX = 0;
  std::string DISP_NAME;
  std::string TARGET_CAL;
  std::string TARGET_STEP;
  std::string TARGET_ACTMIN;
  std::string TARGET_INTAKE;
  std::string MODERATE_LOW;
  std::string MODERATE_HIGH;
  std::string GRAPH_TARGET;
  std::string PREF_ID;
  std::string CPU_NO;
  std::string CPU_STARTDATE;
  std::string EXTRA1;
  std::string EXTRA2;
  std::string EXTRA3;
  std::string GENDAR;
  std::string AGE;
  std::string HEIGHT_CM;
  std::string WEIGHT_KG;
};
