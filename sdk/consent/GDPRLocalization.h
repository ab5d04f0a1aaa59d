/*
 * Holds one set of consent texts as plain strings and offers one routine that walks over them
 * together with their JSON keys. GDPRTexts::Load builds the struct from the stored JSON, and the
 * consent screens then pass single fields to their text widgets. Visit is the only link between a
 * key and its member here, so a text that is declared but not listed there stays out of reach of
 * code that works through Visit.
 */
#pragma once
#include <string>

namespace zorvat {

// The consent screens' texts as the consent service sends them; the JSON keys are the field names.
// The screens use some of them; the rest are carried and stored only.
struct GDPRLocalization {
  // Equals both the number of strings declared below and the number of calls in Visit. Nothing in
  // this struct compares the three, so adding or removing a text means changing the declaration,
  // the Visit line and this number together.
  static constexpr int kFieldCount = 49;

  std::string lang;
  // The initial screen applies this title with game-name replacement on, so it may contain the
  // mark from GDPRTexts; the other texts of that screen are applied without it.
  std::string initial_text_title;
  std::string initial_text_desc;
  std::string initial_text_information;
  std::string initial_text_privacy_policy;
  std::string initial_text_ads_consent;
  std::string initial_text_analytics;
  std::string initial_text_accept_button;
  std::string initial_text_tell_more;
  std::string learn_more_title;
  std::string learn_more_desc;
  // Row 2 stands before row 1 here and in Visit. The learn-more screen picks the rows by name, so
  // this order does not affect what is shown.
  std::string learn_more_row_2;
  std::string learn_more_row_1;
  std::string learn_more_row_3;
  std::string learn_more_desc_2;
  std::string learn_more_accept_button;
  std::string learn_more_privacy_settings;
  std::string partners_title;
  std::string partners_desc;
  std::string warning_title;
  std::string warning_desc;
  std::string warning_accept_button;
  std::string warning_confirm;
  std::string warning_result_title;
  std::string warning_result_desc;
  std::string warning_result_accept_button;
  std::string warning_result_confirm;
  std::string privacy_title;
  std::string privacy_desc_off;
  std::string privacy_desc;
  std::string privacy_desc_2;
  std::string privacy_desc_button;
  std::string privacy_button_first_phase;
  std::string privacy_button_second_phase;
  std::string privacy_row_1;
  std::string privacy_row_2;
  std::string access_modify_data;
  std::string delete_my_data;
  std::string am_idfa_label;
  std::string am_message_label;
  std::string am_email_label;
  std::string am_name_label;
  std::string am_save_btn;
  // Also labels the back button of the delete screen, so a change of wording shows up there too.
  std::string am_back_btn;
  std::string am_title;
  std::string am_desc;
  std::string delete_title;
  std::string delete_desc;
  // Left empty, this makes the support banner show its built-in default, whereas texts that go
  // through GDPRTexts::Apply fall back to the widget's current text.
  std::string banner_desc;

  // Self is deduced, so one body serves both directions: a const object hands the visitor
  // read-only strings, a mutable one hands it strings it can fill. The visitor is called as the
  // same named object each time and is never forwarded, so a counter or error state it keeps lasts
  // through the whole walk.
  template <class Self, class V>
  static void Visit(Self& self, V&& v) {
    v("lang", self.lang);
    v("initial_text_title", self.initial_text_title);
    v("initial_text_desc", self.initial_text_desc);
    v("initial_text_information", self.initial_text_information);
    v("initial_text_privacy_policy", self.initial_text_privacy_policy);
    v("initial_text_ads_consent", self.initial_text_ads_consent);
    v("initial_text_analytics", self.initial_text_analytics);
    v("initial_text_accept_button", self.initial_text_accept_button);
    v("initial_text_tell_more", self.initial_text_tell_more);
    v("learn_more_title", self.learn_more_title);
    v("learn_more_desc", self.learn_more_desc);
    v("learn_more_row_2", self.learn_more_row_2);
    v("learn_more_row_1", self.learn_more_row_1);
    v("learn_more_row_3", self.learn_more_row_3);
    v("learn_more_desc_2", self.learn_more_desc_2);
    v("learn_more_accept_button", self.learn_more_accept_button);
    v("learn_more_privacy_settings", self.learn_more_privacy_settings);
    v("partners_title", self.partners_title);
    v("partners_desc", self.partners_desc);
    v("warning_title", self.warning_title);
    v("warning_desc", self.warning_desc);
    v("warning_accept_button", self.warning_accept_button);
    v("warning_confirm", self.warning_confirm);
    v("warning_result_title", self.warning_result_title);
    v("warning_result_desc", self.warning_result_desc);
    v("warning_result_accept_button", self.warning_result_accept_button);
    v("warning_result_confirm", self.warning_result_confirm);
    v("privacy_title", self.privacy_title);
    v("privacy_desc_off", self.privacy_desc_off);
    v("privacy_desc", self.privacy_desc);
    v("privacy_desc_2", self.privacy_desc_2);
    v("privacy_desc_button", self.privacy_desc_button);
    v("privacy_button_first_phase", self.privacy_button_first_phase);
    v("privacy_button_second_phase", self.privacy_button_second_phase);
    v("privacy_row_1", self.privacy_row_1);
    v("privacy_row_2", self.privacy_row_2);
    v("access_modify_data", self.access_modify_data);
    v("delete_my_data", self.delete_my_data);
    v("am_idfa_label", self.am_idfa_label);
    v("am_message_label", self.am_message_label);
    v("am_email_label", self.am_email_label);
    v("am_name_label", self.am_name_label);
    v("am_save_btn", self.am_save_btn);
    v("am_back_btn", self.am_back_btn);
    v("am_title", self.am_title);
    v("am_desc", self.am_desc);
    v("delete_title", self.delete_title);
    v("delete_desc", self.delete_desc);
    v("banner_desc", self.banner_desc);
  }
};

}  // namespace zorvat
